// SPDX-License-Identifier: GPL-3.0-or-later
// Any text where a host keeps a control's properties: it is refused or read, and what is read
// writes out as text that reads back to the same text.

#include <Glintar/PropertyBag.h>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto bag = glintar::PropertyBag::fromText(text);
    if (!bag)
        return 0;
    // The first write may normalise (numbers, fonts, pictures); from then on the text is stable.
    const QString written = bag->toText();
    const auto again = glintar::PropertyBag::fromText(written);
    if (!again || again->toText() != written)
        std::abort();
    return 0;
}
