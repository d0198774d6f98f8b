// The client's option file reader on an arbitrary file text: every line's value is converted
// for the interface option it names, stored when acceptable, and the file written back out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common_options.h"
#include "option_table.h"
#include "optfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zd_option_desc *options = zdlib_clone_optlist(interface_option_defaults);
    for (auto &[name, text] :
         parse_option_file(std::string_view(reinterpret_cast<const char *>(data), size))) {
        zd_option_desc *opt = zdlib_find_option(options, name.c_str());
        if (!opt)
            continue;
        const zd_optvalue value = zdlib_string_to_optvalue(opt, text.data());
        if (zdlib_option_value_ok(opt, value))
            zdlib_copy_option_value(opt, value);
        if (opt->type == OPTTYPE_AUTOPICKUP_RULES && value.ar) {
            std::free(value.ar->rules);
            std::free(value.ar);
        }
    }
    format_option_file(options);
    zdlib_free_optlist(options);
    return 0;
}
