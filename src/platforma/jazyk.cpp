#include "platforma/jazyk.h"

#include <clocale>
#include <cstring>

void Nastavit_utf8_ctype()
{
    const char* ted = std::setlocale(LC_CTYPE, nullptr);
    if (ted && (std::strstr(ted, "UTF-8") || std::strstr(ted, "utf8")))
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}
