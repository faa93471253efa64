// SPDX-License-Identifier: LGPL-3.0-or-later
// Shows a Glintar the way a program from outside the tree would, and checks that it paints: a
// digital display created directly, and one created by its identifier and loaded from a
// property bag. Exits 0 when both show what they were given.

#include <Glintar/ControlRegistry.h>
#include <Glintar/Glintar.h>
#include <Glintar/PropertyBag.h>
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>

namespace {

// Pixels of the display in exactly this RGB colour.
int pixelsIn(QWidget& display, QRgb colour)
{
    const QImage image = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

bool check(bool ok, const char* what)
{
    if (!ok)
        std::fprintf(stderr, "glintar_consumer: %s\n", what);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool ok = true;

    glintar::Glintar display;
    display.setMode(glintar::Glintar::Mode::Digital);
    display.setLedOnColor(0x0000FF); // OLE colours are 0x00BBGGRR: red
    display.setValue(1);
    display.resize(display.sizeHint());
    display.show();
    const QRgb red = qRgb(255, 0, 0);
    const int one = pixelsIn(display, red);
    display.setValue(8);
    const int eight = pixelsIn(display, red);
    ok &= check(one > 0, "the digit 1 lights no segment");
    ok &= check(eight > one, "the digit 8 lights no more segments than 1");
    ok &= check(display.sizeHint().height() == 69, "unexpected size hint");

    std::unique_ptr<QWidget> created(glintar::ControlRegistry::create("VarnokGlintar.Glintar"));
    auto* byId = qobject_cast<glintar::Glintar*>(created.get());
    ok &= check(byId != nullptr, "the registry does not create a Glintar");
    if (byId) {
        const auto bag = glintar::PropertyBag::fromText(
            R"({"mode": 2, "alphatext": "88888", "ledoncolor": 65280})");
        ok &= check(bag.has_value(), "the property bag does not read its text form");
        if (bag)
            byId->readProperties(*bag);
        byId->show();
        ok &= check(byId->alphaText() == "88888", "the bag's text did not arrive");
        ok &= check(pixelsIn(*byId, qRgb(0, 255, 0)) > 0, "the loaded display shows no green");
    }
    return ok ? 0 : 1;
}
