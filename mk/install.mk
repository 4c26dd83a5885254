# Installing like a Linux game: `make deb` builds the Debian package (game only, under
# /usr, into build-deb/), `make dist` the source tarball (into $(BUILD)/), and the
# install step of `make test` checks both as a packager and a player meet them.
DEB_BUILD ?= build-deb
INSTALL_CHECK ?= build-install

.PHONY: deb dist test-install

deb: deps
	./packaging/build_deb.sh . $(DEB_BUILD) $(JOBS)

dist: build
	cd $(BUILD) && cpack --config CPackSourceConfig.cmake

test-install: build
	./packaging/test_install.sh $(BUILD) $(INSTALL_CHECK) $(JOBS)

TEST_STEPS += test-install
