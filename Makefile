# Two commands do all the set-up: `make run` and `make test`.
BUILD_DIR := build
PACKAGES  := qt6-base-dev cmake ninja-build g++ fonts-dejavu-core libboost-dev libbenchmark-dev

.PHONY: run test build configure packages

run: build
	./$(BUILD_DIR)/tessaron

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

build: configure
	cmake --build $(BUILD_DIR)

configure: packages
	@test -f $(BUILD_DIR)/build.ninja || \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

packages:
	@scripts/ensure-packages.sh $(PACKAGES)
