/* A program built against the installed libraries and headers alone. */
#include <stdio.h>

#include "scrivet.h"
#include "zandrel.h"

int main(void)
{
    const char *const *banner = zd_get_copyright_banner();
    printf("tab %d, %s\n", TABSIZE, banner[0]);
    return WACS_HLINE ? 0 : 1;
}
