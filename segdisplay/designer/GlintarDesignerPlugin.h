// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// Glintar in Qt Designer's widget box: a form gets a display whose properties Designer lists and
// edits like any widget's, and uic writes code that includes <Glintar/Glintar.h>.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class GlintarDesignerPlugin final : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit GlintarDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};
