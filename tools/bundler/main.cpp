// bundler <content folder> <output folder> <platform name> [<top folder>...]: packs the bundle
// folders of the content tree (only those under the top folders named) into bundles, the platform
// manifest and the size manifest.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bundler/bundle_packer.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bundler <content folder> <output folder> <platform name> [<top folder>...]\n");
        return 2;
    }
    const std::vector<std::string> topFolders(argv + 4, argv + argc);
    const std::string failure = bundler::PackBundles(argv[1], argv[2], argv[3], topFolders);
    if (!failure.empty()) {
        std::fprintf(stderr, "bundler: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
