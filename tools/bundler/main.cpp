// bundler <content folder> <output folder> <platform name>: packs the bundle folders of the
// content tree into bundles, the platform manifest and the size manifest.
#include <cstdio>
#include <string>

#include "tools/bundler/bundle_packer.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bundler <content folder> <output folder> <platform name>\n");
        return 2;
    }
    const std::string failure = bundler::PackBundles(argv[1], argv[2], argv[3]);
    if (!failure.empty()) {
        std::fprintf(stderr, "bundler: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
