# The Windows game, cross-built with mingw-w64: `make windows` (a static kavix.exe that
# needs no DLL beside it, with Sound\ in build-windows/), `make windows-zip` (the zip) and
# `make windows-installer` (the NSIS setup program, with the zip beside it, in
# build-windows/package/), and test-windows: the Windows suites under wine through ctest,
# then the game and its setup program under wine on a private X server with a window
# manager, and the packages built again elsewhere, compared byte for byte. Wine keeps its
# prefix in the build folder, so it never touches the user's own, skips the Mono and Gecko
# installers, and makes no Linux menu entries of the Windows shortcuts; it spells Unix
# file names in UTF-8 whatever the caller's locale.
WINDOWS_BUILD ?= build-windows
WINDOWS_DIR = $(abspath $(WINDOWS_BUILD))
WINE_ENV = WINEPREFIX=$(WINDOWS_DIR)/wineprefix WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
  WINEDEBUG=-all LC_ALL=C.UTF-8
# Ends the prefix's wine server and waits until it is gone, so the next step starts clean.
define stop_wine
$(WINE_ENV) wineserver -k || true
$(WINE_ENV) wineserver -w
endef

.PHONY: windows windows-zip windows-installer test-windows test-windows-header test-windows-packages

windows: deps
	$(call sub_build,$(WINDOWS_BUILD),-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DKAVIX_BUILD_TOOLS=OFF -DKAVIX_BUILD_BENCH=OFF)

# The executable's header carries no link time (a zero time stamp).
test-windows-header: windows
	TZ=UTC x86_64-w64-mingw32-objdump -p $(WINDOWS_BUILD)/kavix.exe | grep -E '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970$$'

windows-zip: windows
	cmake --build $(WINDOWS_BUILD) --target kavix_windows_zip
	cmake -E tar tf $(WINDOWS_BUILD)/package/kavix-*-windows-x64.zip | grep -E '/(kavix\.exe|Sound/[123]\.wav|(LICENSE|NOTICES|faces-licence|readme)\.txt)$$'

windows-installer: windows
	cmake --build $(WINDOWS_BUILD) --target kavix_windows_installer

# The game alone built again in another folder gives the same packages.
test-windows-packages: windows-installer
	./packaging/test_windows_packages.sh $(WINDOWS_BUILD) $(WINDOWS_BUILD)-again $(JOBS)

test-windows: windows windows-installer build test-windows-header test-windows-packages
	$(WINE_ENV) ./scripts/with-xvfb.sh sh -c 'wineboot -i && cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)'
	$(stop_wine)
	$(WINE_ENV) KAVIX_WINDOWS_BUILD=$(WINDOWS_DIR) ./$(BUILD)/tests/wine_e2e_tests
	$(stop_wine)

TEST_STEPS += test-windows
