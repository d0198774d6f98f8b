// Input sniffing and whole-file reading.
#include "input.h"

#include "binary_tileset.h"
#include "diag.h"
#include "png_sheet.h"
#include "text_reader.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};

struct file_closer {
    void operator()(FILE *f) const { std::fclose(f); }
};
using unique_file = std::unique_ptr<FILE, file_closer>;

// The file as text: a carriage return right before a line feed is dropped, as text-mode reading
// does; any other carriage return stays, for the reader to refuse.
std::string without_crlf(const std::string &data)
{
    std::string text;
    text.reserve(data.size());
    for (size_t i = 0; i < data.size(); i++)
        if (!(data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n'))
            text.push_back(data[i]);
    return text;
}

const uint8_t *bytes_of(const std::string &s) { return reinterpret_cast<const uint8_t *>(s.data()); }

// A binary table, told by its magic, or else a text tileset.
bool load_table_or_text(compiler_state &st, const std::string &data)
{
    if (std::string_view(data).starts_with(tile_table_magic))
        return load_binary_tileset(st, bytes_of(data), data.size());
    std::string text = without_crlf(data);
    bool ok = load_text_tileset(st, bytes_of(text), text.size());
    st.palette_locking = false; // -p applies to the next text tileset only
    return ok;
}

} // namespace

bool read_rest(FILE *in, std::string &data)
{
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        data.append(buf, n);
    return !std::ferror(in);
}

bool slurp_file(FILE *in, std::string_view header, const char *name,
                const std::function<bool(const std::string &)> &consume)
{
    unique_file file(in);
    std::string data(header);
    if (!read_rest(file.get(), data)) {
        diag_system_error(name);
        return false;
    }
    file.reset();
    if (data.empty()) {
        diag_error("Error: empty input file\n");
        return false;
    }
    return consume(data);
}

bool read_input(compiler_state &st, const char *path)
{
    diag_info("Reading '%s'...\n", path);
    unique_file in(std::fopen(path, "rb"));
    if (!in) {
        diag_system_error(path);
        return false;
    }
    std::string header(png_signature.size(), '\0');
    header.resize(std::fread(header.data(), 1, header.size(), in.get()));
    if (header == png_signature)
        return load_png_file(st, in.release());
    return slurp_file(in.release(), header, path,
                      [&](const std::string &data) { return load_table_or_text(st, data); });
}
