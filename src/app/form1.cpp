#include "app/form1.h"

#include "app/app_title.h"
#include "app/artwork.h"
#include "join/join_run.h"
#include "join/output_folder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    connect(Option1, &QRadioButton::clicked, this, &Form1::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form1::Option2_Click);
    connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(PushButton8, &QPushButton::clicked, this, &Form1::PushButton8_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once; every setting was stored when it changed.
    closing_ = true;
    event->accept();
    QCoreApplication::quit();
}

SeparatorControls Form1::separatorControls() const {
    return {Option3, Option4, Option5, Option6, Option7, Text1};
}

void Form1::Option1_Click() { setSeparatorControlsEnabled(separatorControls(), false); }

void Form1::Option2_Click() { setSeparatorControlsEnabled(separatorControls(), true); }

void Form1::PushButton2_Click() {
    JoinWindow window{platform_, applicationTitle_, FileList(*ListView1), *Option1, *Option2,
                      {Option3, Option4, Option5, Option6, Option7}, *Text1, *Text2,
                      *ProgressBar1, pointer_, JoinBusy, [this] { return closing_; }};
    varrowby::PushButton2_Click(window);
}

void Form1::PushButton8_Click() {
    varrowby::PushButton8_Click(platform_.dialogs, settings_, this, *Text2);
}

void Form1::Text1_Change() { settings_.save(settings::kText1, Text1->text()); }

void Form1::Text2_Change() { settings_.save(settings::kText2, Text2->text()); }

}  // namespace varrowby
