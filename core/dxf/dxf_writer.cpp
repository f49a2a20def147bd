#include "core/dxf/dxf_writer.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/numbers.h"
#include <system_error>

namespace quiltmark {
namespace {

// dxflib's writer writes to a file by name; this one collects the text
// instead, so that the caller writes the file whole (or not at all) as every
// other file of the program is written. The unnamed file of the base class is
// never opened.
class TextWriter : public DL_WriterA {
public:
    TextWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    // The DL_Writer interface is const throughout.
    mutable std::string text;

    void dxfReal(int gc, double value) const override {
        Code(gc);
        if (!std::isfinite(value))
            value = 0;
        // The shortest text that reads back as the same number, always with
        // a decimal point.
        char buffer[400];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        std::string number = error == std::errc() ? std::string(buffer, end) : std::string("0.0");
        if (number.find('.') == std::string::npos)
            number += ".0";
        Line(number);
    }
    void dxfInt(int gc, int value) const override {
        Code(gc);
        Line(std::to_string(value));
    }
    void dxfHex(int gc, int value) const override {
        Code(gc);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
        Line(buffer);
    }
    void dxfString(int gc, const char* value) const override {
        Code(gc);
        Line(value == nullptr ? "" : value);
    }
    void dxfString(int gc, const std::string& value) const override {
        Code(gc);
        Line(value);
    }

private:
    // Group codes right-aligned in three places, as CAD programs write them.
    void Code(int gc) const {
        std::string code = std::to_string(gc);
        if (code.size() < 3)
            code.insert(0, 3 - code.size(), ' ');
        Line(code);
    }
    void Line(const std::string& line) const {
        text += line;
        text += '\n';
    }
};

}  // namespace

int InsunitsOfFigureUnits(const std::string& units) {
    if (units == "INCH")
        return 1;
    if (units == "MM")
        return 4;
    return 0;
}

std::string FigureDxfBytes(const FigureModel& figure) {
    TextWriter writer;
    DL_Dxf dxf;
    const DL_Attributes plain("0", 7, 0, "CONTINUOUS", 1.0);

    dxf.writeHeader(writer);
    writer.dxfString(9, "$INSUNITS");
    writer.dxfInt(70, InsunitsOfFigureUnits(figure.units));
    writer.sectionEnd();

    writer.sectionTables();
    dxf.writeVPort(writer);
    writer.tableLinetypes(3);
    dxf.writeLinetype(writer, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(writer, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(writer, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    writer.tableEnd();
    writer.tableLayers(3);
    dxf.writeLayer(writer, DL_LayerData("0", 0), plain);
    // The figure in white (black on a light background), the tile in red.
    dxf.writeLayer(writer, DL_LayerData("FIGURE", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    dxf.writeLayer(writer, DL_LayerData("TILE", 0), DL_Attributes("", 1, 0, "CONTINUOUS", 1.0));
    writer.tableEnd();
    writer.tableStyle(1);
    dxf.writeStyle(writer, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    writer.tableEnd();
    dxf.writeView(writer);
    dxf.writeUcs(writer);
    writer.tableAppid(1);
    dxf.writeAppid(writer, "ACAD");
    writer.tableEnd();
    dxf.writeDimStyle(writer, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(writer);
    writer.tableEnd();
    writer.sectionEnd();

    writer.sectionBlocks();
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(writer, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(writer, space);
    }
    writer.sectionEnd();

    writer.sectionEntities();
    const DL_Attributes onTile("TILE", 256, 0, "BYLAYER", 1.0);
    const double width = figure.tileWidth, height = figure.tileHeight;
    dxf.writePolyline(writer, DL_PolylineData(4, 0, 0, 1), onTile);
    dxf.writeVertex(writer, DL_VertexData(0, 0));
    dxf.writeVertex(writer, DL_VertexData(width, 0));
    dxf.writeVertex(writer, DL_VertexData(width, height));
    dxf.writeVertex(writer, DL_VertexData(0, height));
    dxf.writePolylineEnd(writer);
    const DL_Attributes onFigure("FIGURE", 256, 0, "BYLAYER", 1.0);
    for (const FigureRow& row : figure.rows) {
        if (!IsCompleteRow(row))
            continue;
        dxf.writeLine(writer,
                      DL_LineData(ParseNumber(row[0]).value, ParseNumber(row[1]).value, 0.0,
                                  ParseNumber(row[2]).value, ParseNumber(row[3]).value, 0.0),
                      onFigure);
    }
    writer.sectionEnd();

    dxf.writeObjects(writer);
    dxf.writeObjectsEnd(writer);
    writer.dxfEOF();
    return writer.text;
}

}  // namespace quiltmark
