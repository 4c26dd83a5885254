# Installing like a Linux game: `make dist` packs exactly the files git tracks into the
# source tarball (into $(BUILD)/), `make deb` builds the Debian source and binary packages
# from that tarball with dpkg-buildpackage (into build-deb/), and the install step of
# `make test` checks both as a packager and a player meet them.
DEB_BUILD ?= build-deb
INSTALL_CHECK ?= build-install
DIST := $(BUILD)/kavix-$(VERSION).tar.gz

.PHONY: deb dist test-install

deb: dist deps
	./packaging/build_deb.sh $(DIST) $(DEB_BUILD) $(JOBS)

# The tracked files as they are in the tree (a modified one as modified), nothing else.
dist:
	mkdir -p $(dir $(DIST))
	tree=$$(git stash create) && git archive --format=tar.gz --prefix=kavix-$(VERSION)/ \
	  -o $(DIST) $${tree:-HEAD}

test-install: build
	./packaging/test_install.sh $(BUILD) $(INSTALL_CHECK) $(JOBS)

TEST_STEPS += test-install
