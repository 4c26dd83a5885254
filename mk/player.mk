# The player's road: `./play.sh` and `make run` install only the game's packages and build
# only the game; test-player checks what they would install and what they build.
.PHONY: test-player

test-player: game
	./packaging/test_player.sh $(GAME_BUILD)

TEST_STEPS += test-player
