// The functions of our JS library (kavix_web.js) that the C++ side calls: the canvas,
// the page's title, cursors, sounds, text and links. Strings are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The canvas at w x h pixels and the page titled after the window's caption.
void kavix_web_open(int width, int height, const char* title);
// Whether the canvas has the keyboard focus now (later changes come to kavix_focus).
int kavix_web_has_focus();
// The page's own scale setting (its address' ?scale=N) as text, empty when none.
void kavix_web_scale_setting(char* text, int size);
// The screen now, to screen[0..2]: its device pixels a CSS pixel and the view's width and
// height in CSS pixels (inside the safe area); from then on it is reported to
// kavix_screen whenever its density or the view changes.
void kavix_web_watch_screen(double* screen);
// Shows the canvas at factor device pixels a pixel each way, on a screen of
// device_pixel_ratio device pixels a CSS pixel.
void kavix_web_scale(int factor, double device_pixel_ratio);
// Puts the w x h RGBA pixels at rgba (rows packed) on the canvas at x, y.
void kavix_web_present(const std::uint8_t* rgba, int x, int y, int w, int h);

// Cursors: 0 the standard arrow, 1 the standard hand, 2 the registered custom one.
void kavix_web_register_cursor(const std::uint8_t* rgba, int width, int height, int hot_x, int hot_y);
void kavix_web_show_cursor(int kind);

// Sound: the built-in default sound (a WAV file's bytes), then files by path.
void kavix_web_sound_init(const std::uint8_t* wav, std::size_t size);
void kavix_web_play(const char* path);

// The link to the browser's handling of its scheme (mailto: opens the mail program).
void kavix_web_open_link(const char* link);

// The tooltip as the browser's own: the canvas' title; an empty text takes it away.
void kavix_web_hint(const char* text);

// The width and height text's mask would have in the CSS font, to extent[0..1]; 0 when
// that font's face is not loaded yet (the page then starts loading it).
int kavix_web_measure(const char* css_font, const char* text, int* extent);
// Renders text in the CSS font to a coverage mask held by the JS side; writes its width,
// height and ascent to metrics[0..2]. kavix_web_text_mask then copies the mask out.
void kavix_web_text(const char* css_font, const char* text, int* metrics);
void kavix_web_text_mask(std::uint8_t* coverage);

}  // extern "C"
