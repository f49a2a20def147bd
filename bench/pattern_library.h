/*
 * Builds the benchmarks' load once: a single byte string that holds kLibraryPatterns pattern
 * files, written one after the other behind a two-line header. The bond patterns come first, one
 * for each allowed bond, measure and angle, and their count decides how the rest is split. Figures
 * and free-line patterns fill the remainder from a fixed random seed, so every run gets the same
 * bytes. Any refusal from a generator prints the pattern it concerns and ends the process with
 * status 1, so a benchmark never runs on a short library.
 */
#pragma once

// A library of 2000 patterns as an office might keep one: the ten bonds at
// many measures and angles, drawn figures and free lines, each written as
// the program writes it and the files put one after the other. The load of
// the library benchmarks.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/bricks/bonds.h"
#include "core/bricks/brick_generator.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/freelines/free_line_file.h"
#include "core/pat_layout.h"

namespace quiltmark::bench {

// The free-line loop runs until the running count reaches this total, so the library ends with
// exactly this many patterns as long as the bonds alone stay below it.
inline constexpr int kLibraryPatterns = 2000;

// The string is a function-local static filled by an immediately called lambda. The first call
// pays for the whole build, and every later call returns the same object.
inline const std::string& PatternLibraryBytes() {
    static const std::string bytes = [] {
        // The header comes before the first pattern, with CRLF line ends.
        std::string library = ";; Office library: bonds, figures and free lines\r\n;%VERSION=3.0\r\n";
        int count = 0;
        // Bonds: 10 x 4 x 3 x 6 = 720 (the wild bond, 340 families, at its
        // start measures and three angles only: a library holds it a few
        // times, not seventy).
        const char* lengths[][2] = {{"190", "200"}, {"210", "220"}, {"240", "250"}, {"290", "300"}};
        // Each pair is a measure and that measure plus its joint, in the order StoneTexts takes
        // them: {"50", "62.5"} is a thickness of 50 with a joint of 12.5.
        const char* heights[][2] = {{"50", "62.5"}, {"65", "77.5"}, {"90", "100"}};
        const char* angles[] = {"0", "15", "30", "45", "60", "90"};
        for (int bond = 0; bond < kBondCount; ++bond)
            for (const auto& length : lengths)
                for (const auto& height : heights)
                    for (const char* angle : angles) {
                        // Bond index 9 is the one held back to a single measure and three angles.
                        const bool wild = bond == 9;
                        // Of the measures, the wild bond keeps only the 210 length with the 50
                        // thickness.
                        if (wild && (std::string(length[0]) != "210" || std::string(height[0]) != "50"))
                            continue;
                        // Of the six angles, the wild bond keeps only 0, 30 and 45.
                        if (wild && std::string(angle) != "0" && std::string(angle) != "30" &&
                            std::string(angle) != "45")
                            continue;
                        // Every combination gets its own name. For example, bond 2 at 240 by 90
                        // and angle 15 gives "B2_240x90_A15, " followed by the bond's name and "
                        // 240 x 90".
                        const std::string name = "B" + std::to_string(bond) + "_" + length[0] + "x" +
                                                 height[0] + "_A" + angle + ", " + kBondNames[static_cast<std::size_t>(bond)] +
                                                 " " + length[0] + " x " + height[0];
                        StoneTexts stones{length[0], length[1], height[0], height[1]};
                        // The lengths and thicknesses are passed together with their joint values.
                        BrickResult brick = GenerateBrickPattern(bond, name, stones, angle);
                        // One failed bond aborts the whole build rather than leaving a smaller
                        // library.
                        if (brick.error) {
                            std::fprintf(stderr, "brick %s: %s\n", name.c_str(), brick.error->c_str());
                            std::exit(1);
                        }
                        // Each pattern is rendered as a complete file and appended, so the library
                        // is a concatenation of files.
                        library += PatFileBytes(brick.lines);
                        ++count;
                    }
        // Figures and free lines share the rest, from a fixed seed.
        std::mt19937 random(20261217);
        // Integer division gives the figures half of what remains and the free lines the rest. If
        // the bonds gave 651 patterns, there would be (2000 − 651) / 2 = 674 figures and 675
        // free-line patterns.
        const int figures = (kLibraryPatterns - count) / 2;
        for (int i = 0; i < figures; ++i) {
            FigureModel figure;
            // Tile sides run from 50 to 240 in steps of 10.
            const unsigned width = 50 + static_cast<unsigned>(random() % 20) * 10;
            const unsigned height = 50 + static_cast<unsigned>(random() % 20) * 10;
            figure.tileWidth = width;
            figure.tileHeight = height;
            figure.units = "MM";
            figure.type = "MODEL";
            figure.name = "FIG_" + std::to_string(i) + ", figure " + std::to_string(i);
            // The rows are cleared so the figure holds only the random segments added below.
            figure.rows.clear();
            // Each figure gets between 2 and 6 segments.
            const int segments = 2 + static_cast<int>(random() % 5);
            for (int s = 0; s < segments; ++s) {
                // The modulus width + 1 keeps each end inside the tile with both edges included.
                // For a width of 50 it gives 0 to 50.
                auto x = [&] { return std::to_string(random() % (width + 1)); };
                auto y = [&] { return std::to_string(random() % (height + 1)); };
                // Elements of a braced list are evaluated left to right, so the four draws always
                // happen in the order x, y, x, y.
                figure.rows.push_back({x(), y(), x(), y()});
            }
            // The figure is written at accuracy level 0.
            FigureHatch hatch = WriteFigureHatch(figure, 0);
            if (hatch.refusal) {
                std::fprintf(stderr, "figure %d: %s\n", i, hatch.refusal->c_str());
                std::exit(1);
            }
            library += PatFileBytes(hatch.lines);
            ++count;
        }
        // The count advances in the loop header, so this loop tops the library up to exactly
        // kLibraryPatterns.
        for (int i = 0; count < kLibraryPatterns; ++i, ++count) {
            std::vector<FreeLineRow> rows;
            // Each free-line pattern gets 1 to 4 rows.
            const int families = 1 + static_cast<int>(random() % 4);
            // Each row has seven fields. The random draws run in the order the braced list
            // evaluates them, and the last field is always a negative number from −1 to −4.
            for (int f = 0; f < families; ++f)
                rows.push_back({std::to_string(random() % 180), "0", std::to_string(random() % 10),
                                std::to_string(random() % 5), std::to_string(2 + random() % 20),
                                std::to_string(1 + random() % 6), "-" + std::to_string(1 + random() % 4)});
            // Every free-line pattern is in MM and of type DRAFTING.
            library += PatFileBytes(FreeLinePatternLines(
                "MM", "LINES_" + std::to_string(i) + ", free lines " + std::to_string(i), "DRAFTING", rows));
        }
        return library;
    }();
    return bytes;
}

}  // namespace quiltmark::bench
