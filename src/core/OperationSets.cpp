/*
 * Maps an operation-set number to the title shown for it, using a fixed table indexed from 1.
 */
#include "core/OperationSets.h"

#include <array>

std::optional<QString> operationSetTitle(int tipoOperazioni)
{
    static constexpr std::array<const char *, 7> kTitles{
        "ADDIZIONI",
        "SOTTRAZIONI",
        "ADDIZIONI SOTTRAZIONI",
        "MOLTIPLICAZIONI",
        "DIVISIONI",
        "MOLTIPLICAZIONI DIVISIONI",
        "ADDIZIONI SOTTRAZIONI MOLTIPLICAZIONI DIVISIONI",
    };
    // Zero, negatives and values above 7 get no title; 3, for instance, reads index 2.
    if (tipoOperazioni < 1 || tipoOperazioni > int(kTitles.size()))
        return std::nullopt;
    return QString::fromUtf8(kTitles[std::size_t(tipoOperazioni - 1)]);
}
