// Whole-file output through the platform layer's rewrite.
#include "output_file.h"

#include "diag.h"
#include "plat.h"

#include <string>

bool write_output_file(const char *path, std::string_view content)
{
    constexpr mode_t output_mode = 0666; // less the umask, as for any new file
    if (plat_rewrite_file(path, content, output_mode))
        return true;
    diag_system_error(path);
    return false;
}

std::string output_name_with_extension(std::string_view name, std::string_view ext)
{
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    bool has_extension = dot != std::string_view::npos &&
                         (slash == std::string_view::npos || dot > slash);
    std::string base(has_extension ? name.substr(0, dot) : name);
    return base + std::string(ext);
}
