// Form painting: each invalid rectangle in one pass, every pixel written once where
// the layers allow it.
#include <algorithm>

#include "toolkit/form.h"

namespace tk {

void Form::CollectLayers(const std::vector<Control*>& siblings, const Rect& r) {
  // The painting order: plain controls, then those with a window of their own, each
  // followed by its children.
  for (const bool windowed : {false, true}) {
    for (Control* c : siblings) {
      if (c->Windowed() != windowed || !c->Visible()) continue;
      const Rect area = Intersect(c->VisibleScreenRect(), r);
      if (area.Empty()) continue;
      const Control::Cover cover = c->PaintCover();
      layers_.push_back({c, area, Intersect(cover.rect, area), cover.keyed});
      CollectLayers(c->Children(), r);
    }
  }
}

void Form::PaintRect(const Rect& r) {
  layers_.clear();
  CollectLayers(top_level_, r);
  const std::size_t n = layers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Layer& layer = layers_[i];
    // What a later layer covers whole need not be painted: skip the layer, or cut off a
    // band of it where that leaves one rectangle.
    for (std::size_t j = i + 1; j < n && !layer.area.Empty(); ++j) {
      const Layer& above = layers_[j];
      if (above.backdrop || above.cover.Empty()) continue;
      cut_.clear();
      Subtract(layer.area, above.cover, cut_);
      if (cut_.size() <= 1) layer.area = cut_.empty() ? Rect{} : cut_.front();
    }
    layer.cover = Intersect(layer.cover, layer.area);
    // A keyed picture lying on the bare background, under no layer painted before it,
    // resolves its transparent pixels itself; anywhere else it is drawn over what is there.
    if (layer.backdrop) {
      bool bare = layer.control->Parent() == nullptr;
      for (std::size_t j = 0; j < i && bare; ++j) bare = Intersect(layers_[j].area, layer.cover).Empty();
      layer.backdrop = bare;
      if (!bare) layer.cover = {};
    }
  }

  // The background only where no layer covers it.
  fill_.assign(1, r);
  for (const Layer& layer : layers_) {
    if (layer.cover.Empty()) continue;
    cut_.clear();
    for (const Rect& f : fill_) Subtract(f, layer.cover, cut_);
    fill_.swap(cut_);
  }
  Canvas canvas(framebuffer_, r);
  for (const Rect& f : fill_) canvas.FillRect(f, BackgroundColor);

  for (const Layer& layer : layers_) {
    if (layer.area.Empty()) continue;
    canvas.SetClip(layer.area);
    canvas.SetBackdrop(layer.backdrop ? std::optional<Color>(BackgroundColor) : std::nullopt);
    const Rect at = layer.control->ScreenRect();
    layer.control->Paint(canvas, {at.left, at.top});
  }
  if (!hint_rect_.Empty()) PaintHintInClient(canvas, r);
  pixels_painted_ += canvas.Written();
}

std::vector<Rect> Form::Paint() {
  std::vector<Rect> painted;
  painted.swap(damage_);
  for (const Rect& r : painted) PaintRect(r);
  return painted;
}

}  // namespace tk
