// SPDX-License-Identifier: LGPL-3.0-or-later
#include "GlintarDesignerPlugin.h"

#include <Glintar/Glintar.h>
#include <QIcon>

GlintarDesignerPlugin::GlintarDesignerPlugin(QObject* parent) : QObject(parent) {}

QString GlintarDesignerPlugin::name() const
{
    return QStringLiteral("glintar::Glintar");
}

QString GlintarDesignerPlugin::group() const
{
    return QStringLiteral("Display Widgets");
}

QString GlintarDesignerPlugin::toolTip() const
{
    return QStringLiteral("Seven-segment LED display");
}

QString GlintarDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A row of seven-segment LED cells showing a number, the time and date "
                          "or a short text, with blinking, captions and a bevelled frame.");
}

QString GlintarDesignerPlugin::includeFile() const
{
    return QStringLiteral("Glintar/Glintar.h");
}

QIcon GlintarDesignerPlugin::icon() const
{
    return {};
}

bool GlintarDesignerPlugin::isContainer() const
{
    return false;
}

QWidget* GlintarDesignerPlugin::createWidget(QWidget* parent)
{
    auto* display = new glintar::Glintar(parent);
    // On a form being designed the timers keep still, as in any host's design mode.
    display->setRunMode(false);
    return display;
}

QString GlintarDesignerPlugin::domXml() const
{
    // A new display on a form is named "display" (the class's namespace is "glintar", which
    // uic's member of that name would hide) and has its size hint, so that every cell shows whole
    // the moment it is dropped; the header is a global one.
    const QSize size = glintar::Glintar().sizeHint();
    return QStringLiteral(R"(<ui language="c++">
 <widget class="glintar::Glintar" name="display">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>glintar::Glintar</class>
   <extends>QWidget</extends>
   <header location="global">Glintar/Glintar.h</header>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(size.width())
        .arg(size.height());
}
