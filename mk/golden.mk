# Golden frames: `make golden` draws the frames in tests/golden/ anew from the game as it
# is now (headless, null font engine) and shows what changed. The comparison itself runs
# with the game suite in `make test`.
.PHONY: golden

golden: build
	KAVIX_GOLDEN_UPDATE=1 ./$(BUILD)/game_tests --gtest_filter='GoldenFrames.*' --gtest_brief=1
	git status --short -- tests/golden
	@echo "New frames and their differences (changed pixels in red): $(BUILD)/golden/"
