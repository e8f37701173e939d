#include "app/form1.h"

#include "app/app_title.h"
#include "app/artwork.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>

namespace varrowby {

Form1::Form1(const Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      settings_(platform.settings),
      pointer_(*this) {
    buildControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connectHandlers();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::connectHandlers() {
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once; every setting was stored when it changed.
    closing_ = true;
    event->accept();
    QCoreApplication::quit();
}

void Form1::Text1_Change() { settings_.save(settings::kText1, Text1->text()); }

void Form1::Text2_Change() { settings_.save(settings::kText2, Text2->text()); }

}  // namespace varrowby
