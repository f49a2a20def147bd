#pragma once

// Windows metafiles (.wmf) and enhanced metafiles (.emf) turned into SVG text
// by their C libraries. These libraries trust their input, so they run only
// in the picture decoder, a child process of the program with a time and a
// memory limit.

#include <string>

namespace quiltmark {

struct SvgResult {
    bool ok = false;
    std::string svg;    // the drawing as SVG
    std::string error;  // why not, for the user
};

SvgResult WindowsMetafileToSvg(const std::string& bytes);
SvgResult EnhancedMetafileToSvg(const std::string& bytes);

}  // namespace quiltmark
