/* FreeType's default options without zlib: the browser build reads no compressed fonts. */
#include <freetype/config/ftoption.h>
#undef FT_CONFIG_OPTION_USE_ZLIB
