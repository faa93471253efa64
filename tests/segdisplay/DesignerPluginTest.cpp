// SPDX-License-Identifier: LGPL-3.0-or-later
// The Qt Designer plugin as Designer loads it: from its file, through the widget interface.
// Designer's widget box shows what name(), group() and domXml() say, its property editor lists
// the widget's designable properties, and uic writes the include the plugin names.

#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The size in the geometry property of a widget box entry.
QSize droppedSize(const QString& xml)
{
    QXmlStreamReader reader(xml);
    QSize size;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("width"))
            size.setWidth(reader.readElementText().toInt());
        else if (reader.name() == QLatin1String("height"))
            size.setHeight(reader.readElementText().toInt());
    }
    return size;
}

TEST(DesignerPlugin, OffersGlintarWithEveryPropertyEditable)
{
    QPluginLoader loader(QStringLiteral(GLINTAR_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr);

    EXPECT_EQ(plugin->name(), QStringLiteral("glintar::Glintar"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("Glintar/Glintar.h"));
    EXPECT_FALSE(plugin->isContainer());
    const QString xml = plugin->domXml();
    EXPECT_TRUE(
        xml.contains(QStringLiteral(R"(<widget class="glintar::Glintar" name="display">)")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral(R"(<header location="global">Glintar/Glintar.h</header>)")));

    const std::unique_ptr<QWidget> widget(plugin->createWidget(nullptr));
    ASSERT_NE(widget, nullptr);
    // Dropped on a form, the display gets the geometry of domXml(): all of its cells must fit.
    EXPECT_EQ(droppedSize(xml), widget->sizeHint());
    const QMetaObject* meta = widget->metaObject();
    EXPECT_STREQ(meta->className(), "glintar::Glintar");
    // Every property of the display's own is in the editor and can be changed there, but the
    // window handle, which is read-only.
    int editable = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const bool readOnly = QByteArray(property.name()) == "hWnd";
        EXPECT_TRUE(property.isDesignable()) << property.name();
        EXPECT_EQ(property.isWritable(), !readOnly) << property.name();
        editable += property.isWritable() ? 1 : 0;
    }
    EXPECT_EQ(editable, 48);
    // An edit in the property editor goes through the setter and its rules.
    EXPECT_TRUE(widget->setProperty("ledBitNum", 12));
    EXPECT_EQ(widget->property("ledBitNum").toInt(), 12);
    EXPECT_TRUE(widget->setProperty("italicAngle", 200)); // outside 60..120: ignored
    EXPECT_EQ(widget->property("italicAngle").toInt(), 86);
}

} // namespace
