#pragma once

// Small picture files of every format the figure tab shows, made here byte
// by byte (metafiles) or by Qt's own writers, so that no test depends on
// pictures from elsewhere. Each draws a black cross on white.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace quiltmark::testing {

inline void PutLE16(QByteArray& out, int value) {
    char bytes[2];
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes);
    out.append(bytes, 2);
}

inline void PutLE32(QByteArray& out, qint64 value) {
    char bytes[4];
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes);
    out.append(bytes, 4);
}

// A placeable Windows metafile, 400 by 200 units at 1440 units per inch:
// a thick black pen drawing both diagonals of its box.
inline QByteArray WindowsMetafile() {
    QByteArray records;
    auto record = [&records](int function, std::initializer_list<int> params) {
        PutLE32(records, 3 + static_cast<qint64>(params.size()));
        PutLE16(records, function);
        for (int p : params)
            PutLE16(records, p);
    };
    record(0x020B, {0, 0});            // SETWINDOWORG y, x
    record(0x020C, {200, 400});        // SETWINDOWEXT height, width
    record(0x02FA, {0, 20, 0, 0, 0});  // CREATEPENINDIRECT solid, width 20, black
    record(0x012D, {0});               // SELECTOBJECT 0
    record(0x0214, {0, 0});            // MOVETO y, x
    record(0x0213, {200, 400});        // LINETO y, x
    record(0x0214, {200, 0});
    record(0x0213, {0, 400});
    record(0x0000, {});                // EOF

    QByteArray file;
    // Placeable header, its checksum the XOR of its first ten words.
    QByteArray placeable;
    PutLE32(placeable, 0x9AC6CDD7);
    PutLE16(placeable, 0);
    PutLE16(placeable, 0);
    PutLE16(placeable, 0);
    PutLE16(placeable, 400);
    PutLE16(placeable, 200);
    PutLE16(placeable, 1440);
    PutLE32(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    PutLE16(placeable, checksum);
    file += placeable;
    const qint64 words = (18 + records.size()) / 2;
    PutLE16(file, 1);      // in memory
    PutLE16(file, 9);      // header words
    PutLE16(file, 0x0300);
    PutLE32(file, words);
    PutLE16(file, 1);      // objects
    PutLE32(file, 8);      // largest record, words
    PutLE16(file, 0);
    file += records;
    return file;
}

// An enhanced metafile of 400 by 200 pixels: a wide black pen drawing both
// diagonals.
inline QByteArray EnhancedMetafile() {
    QByteArray records;
    auto record = [&records](int type, std::initializer_list<qint64> params) {
        PutLE32(records, type);
        PutLE32(records, 8 + 4 * static_cast<qint64>(params.size()));
        for (qint64 p : params)
            PutLE32(records, p);
    };
    record(38, {1, 0, 12, 0, 0});  // CREATEPEN handle 1, solid, width 12, black
    record(37, {1});               // SELECTOBJECT 1
    record(27, {0, 0});            // MOVETOEX
    record(54, {400, 200});        // LINETO
    record(27, {0, 200});
    record(54, {400, 0});
    record(14, {0, 16, 20});       // EOF
    const int count = 8;           // with the header
    QByteArray header;
    PutLE32(header, 1);
    PutLE32(header, 88);
    for (qint64 v : {0, 0, 400, 200})  // bounds, pixels
        PutLE32(header, v);
    for (qint64 v : {0, 0, 10583, 5291})  // frame, 0.01 mm at 96 dpi
        PutLE32(header, v);
    header.append(" EMF", 4);
    PutLE32(header, 0x10000);
    PutLE32(header, 88 + records.size());
    PutLE32(header, count);
    PutLE16(header, 2);  // handles
    PutLE16(header, 0);
    PutLE32(header, 0);  // description
    PutLE32(header, 0);
    PutLE32(header, 0);  // palette
    PutLE32(header, 1920);  // device, pixels
    PutLE32(header, 1080);
    PutLE32(header, 508);   // device, millimetres
    PutLE32(header, 286);
    return header + records;
}

inline QByteArray SvgDrawing() {
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\" viewBox=\"0 0 400 200\">"
        "<rect width=\"400\" height=\"200\" fill=\"white\"/>"
        "<path d=\"M0 0 L400 200 M0 200 L400 0\" stroke=\"black\" stroke-width=\"12\"/></svg>");
}

// A 400 by 200 picture in one of Qt's own formats ("JPG", "PNG", "BMP", "ICO").
inline QByteArray RasterPicture(const char* format, QSize size = QSize(400, 200)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, size.height() / 16.0));
        painter.drawLine(0, 0, size.width(), size.height());
        painter.drawLine(0, size.height(), size.width(), 0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The start of a PNG that claims to be 100000 by 100000 pixels.
inline QByteArray HugePngHeader() {
    QByteArray png = RasterPicture("PNG", QSize(4, 4));
    // The IHDR chunk's width and height, then its CRC over type and data.
    char* data = png.data();
    qToBigEndian<quint32>(100000, data + 16);
    qToBigEndian<quint32>(100000, data + 20);
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    qToBigEndian<quint32>(~crc, data + 29);
    return png;
}

// A JPEG whose frame header claims 65000 by 65000 pixels.
inline QByteArray HugeJpegHeader() {
    QByteArray jpeg = RasterPicture("JPG", QSize(8, 8));
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            qToBigEndian<quint16>(65000, jpeg.data() + i + 5);
            qToBigEndian<quint16>(65000, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

}  // namespace quiltmark::testing
