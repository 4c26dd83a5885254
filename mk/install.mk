# Installing like a Linux game: `make dist` packs exactly the files git tracks into the
# source tarball (into $(BUILD)/), `make deb` builds the Debian source and binary packages
# from that tarball with dpkg-buildpackage (into build-deb/), and the install step of
# `make test` checks both as a packager and a player meet them.
DEB_BUILD ?= build-deb
INSTALL_CHECK ?= build-install
DIST := $(BUILD)/kavix-$(VERSION).tar.gz

.PHONY: deb dist test-install

# Only what debian/control's Build-Depends names is installed first, not the tests' set.
deb: dist
	./packaging/build_deps.sh .
	./packaging/build_deb.sh $(DIST) $(DEB_BUILD) $(JOBS)

# In a clone, the tracked files as they are in the tree (a modified one as modified),
# nothing else; in an unpacked release tarball, which has no git of its own, its files
# again, less the build folders made in it since.
dist:
	mkdir -p $(dir $(DIST))
	if [ "$$(git rev-parse --show-toplevel 2>/dev/null)" = "$$(pwd -P)" ]; then \
	  tree=$$(git stash create) && git archive --format=tar.gz --prefix=kavix-$(VERSION)/ \
	    -o $(DIST) $${tree:-HEAD}; \
	else \
	  ./packaging/dist_tree.sh kavix-$(VERSION) $(DIST); \
	fi

test-install: build
	./packaging/test_install.sh $(BUILD) $(INSTALL_CHECK) $(JOBS)

TEST_STEPS += test-install
