// Stand-in for the PNG tile sheet unit until it lands: every conversion that needs a sheet
// fails with a clear message instead of writing a file without its images.
#include "png_sheet.h"

#include "diag.h"

bool load_png_file(compiler_state &, FILE *in)
{
    std::fclose(in);
    diag_error("Error: PNG tile sheets are not supported by this build\n");
    return false;
}

bool write_png_file(compiler_state &, const char *, bool)
{
    diag_error("Error: PNG tile sheets are not supported by this build\n");
    return false;
}
