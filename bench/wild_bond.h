#pragma once

// The wild bond at its start values, read back as the renderer reads a file:
// the largest of the bonds (340 families), the benchmarks' common load.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"

namespace quiltmark::bench {

inline const std::vector<LineFamily>& WildBondFamilies() {
    static const std::vector<LineFamily> families = [] {
        BrickResult brick = GenerateBrickPattern(9, kBondNames[9], StoneTexts{}, "0");
        PatLibrary library = ReadPatLibrary(PatFileBytes(brick.lines));
        if (brick.error || !library.error.empty() || library.patterns.size() != 1 ||
            library.patterns[0].families.size() != 340) {
            std::fprintf(stderr, "The wild bond did not read back as 340 families: %s\n",
                         library.error.c_str());
            std::exit(1);
        }
        return library.patterns[0].families;
    }();
    return families;
}

}  // namespace quiltmark::bench
