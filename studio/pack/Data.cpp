/*
 * Files each of the studio's data entries under its own name, contents unchanged.
 */
#include "studio/kit/Recipe.h"

namespace studio {
namespace {

void copyData(Studio& studio)
{
    for (const std::string& name : studio.dataNames())
        studio.file(name, studio.data(name));
}

const Recipe recipe{"data", copyData};

} // namespace
} // namespace studio
