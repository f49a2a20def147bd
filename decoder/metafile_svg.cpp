/*
 * Converts Windows metafile and enhanced metafile bytes into SVG text, giving each library its own
 * copy of the bytes and returning an SvgResult whose ok flag says whether svg or error holds the
 * answer. Both functions refuse input that is too short, or for EMF lacks the header record and
 * signature, before any library call. The WMF path runs in a fixed order: create the API, open the
 * memory buffer, scan, set up the SVG device, then play. Each step runs only while status is still
 * wmf_E_None.
 */
#include "decoder/metafile_svg.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace quiltmark {

SvgResult WindowsMetafileToSvg(const std::string& bytes) {
    SvgResult result;
    if (bytes.size() < 18) {
        result.error = "The file is too short to be a Windows metafile.";
        return result;
    }
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    wmfAPI* api = nullptr;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    // Creation can fail with api already set; it is destroyed here because the shared destroy at
    // the end is never reached on this path.
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        result.error = "The Windows metafile reader could not start.";
        return result;
    }
    // The library reads from a buffer of its own that it may not change.
    std::vector<unsigned char> buffer(bytes.begin(), bytes.end());
    wmfD_Rect box;
    wmf_error_t status = wmf_mem_open(api, buffer.data(), static_cast<long>(buffer.size()));
    if (status == wmf_E_None)
        status = wmf_scan(api, 0, &box);
    if (status == wmf_E_None) {
        wmf_svg_t* device = WMF_SVG_GetData(api);
        device->out = wmf_stream_create(api, nullptr);
        // Allocated through the library: it frees what it owns with the API.
        device->Description = wmf_strdup(api, "Quiltmark background picture");
        device->bbox = box;
        unsigned int width = 0, height = 0;
        // Sizes at 72 dots per inch both ways; a zero side is treated as a bad format, so play
        // never runs.
        wmf_display_size(api, &width, &height, 72, 72);
        device->width = width;
        device->height = height;
        if (width == 0 || height == 0)
            status = wmf_E_BadFormat;
        if (status == wmf_E_None)
            status = wmf_play(api, 0, &box);
        char* text = nullptr;
        unsigned long length = 0;
        // The stream is destroyed whether or not play succeeded; text and length then describe
        // what was written.
        wmf_stream_destroy(api, device->out, &text, &length);
        // The text belongs to the library and goes with the API.
        if (status == wmf_E_None && text) {
            result.svg.assign(text, length);
            result.ok = true;
        }
    }
    wmf_api_destroy(api);
    // One message covers every failure after creation: open, scan, size, play or no text.
    if (!result.ok)
        result.error = "The file is not a valid Windows metafile (or is damaged).";
    return result;
}

SvgResult EnhancedMetafileToSvg(const std::string& bytes) {
    SvgResult result;
    // An EMF starts with its header record (type 1) and the " EMF" signature.
    if (bytes.size() < 88 || bytes[0] != 1 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0 ||
        bytes.compare(40, 4, " EMF") != 0) {
        result.error = "The file is not a valid enhanced metafile.";
        return result;
    }
    generatorOptions options;
    // Zeroed so that every field not set below starts at 0.
    std::memset(&options, 0, sizeof options);
    options.nameSpace = const_cast<char*>("");
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = 0;
    options.imgHeight = 0;
    std::vector<char> buffer(bytes.begin(), bytes.end());
    char* svg = nullptr;
    size_t length = 0;
    const int ok = emf2svg(buffer.data(), buffer.size(), &svg, &length, &options);
    if (ok && svg && length > 0) {
        result.svg.assign(svg, length);
        result.ok = true;
    } else {
        result.error = "The enhanced metafile is damaged: it could not be read.";
    }
    // Runs on both paths after the text has been copied out; freeing a null pointer does nothing.
    std::free(svg);
    return result;
}

}  // namespace quiltmark
