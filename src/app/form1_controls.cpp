// Builds Form1's controls at their fixed places: positions are in twips,
// 15 twips to the pixel, relative to each control's container.
#include "app/artwork.h"
#include "app/focus_ring.h"
#include "app/form1.h"
#include "app/literal_progress_bar.h"
#include "app/picture_button.h"
#include "filelist/file_list_view.h"
#include "platform/progress_text.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace varrowby {

namespace {

// Every position below is in twips, and twips() divides each by this using integer division, so
// 2535 twips becomes 169 pixels and the remainder is dropped.
constexpr int kTwipsPerPixel = 15;

// Converts a twip rectangle to pixels; e.g. twips(120, 2760, 3840, 405) gives left 8, top 184,
// width 256, height 27.
QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

// Sets the object name and geometry and returns the pointer with its own type, so the result can
// be assigned straight to a typed member such as a FileListView or a QGroupBox.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QFont arialBold(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Every push button gets 11.25-point bold Arial on a white button colour; a non-null picture makes
// it a PictureButton instead, which draws the picture above the caption.
QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QPixmap& picture = {}) {
    QPushButton* button = picture.isNull() ? new QPushButton(caption, parent)
                                           : new PictureButton(picture, caption, parent);
    place(button, name, geometry);
    button->setFont(arialBold(11.25));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Qt::white);
    button->setPalette(palette);
    return button;
}

QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption,
                           const QRect& geometry) {
    return place(new QRadioButton(caption, parent), name, geometry);
}

}  // namespace

void Form1::buildControls() {
    setObjectName(QStringLiteral("Form1"));
    setFont(arialBold(9));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without filling its background, the white Window colour set above would not be painted.
    setAutoFillBackground(true);
    // The laid-out client area; the menu bar goes above it (see buildMenus).
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    // Fixed at 536 by 603 pixels, the laid-out area; every later twip position is relative to it
    // or to a frame inside it.
    ClientArea->setFixedSize(8040 / kTwipsPerPixel, 9045 / kTwipsPerPixel);
    QWidget* const client = ClientArea;

    ListView1 = place(new FileListView(client), "ListView1", twips(120, 120, 6840, 2535));
    ListView1->setHeaderLabels({QString()});  // the heading is set at load
    ListView1->setToolTip(
        tr("Drag and drop files here. Double-click item to remove it. Move | line to right and "
           "out of window to reveal full names."));

    // These two buttons are the only ones given a picture, so they are the only PictureButtons;
    // arrowPicture's argument follows the caption, true for Move Up and false for Move Down.
    PushButton4 = pushButton(client, "PushButton4", tr("Move Up"), twips(7080, 120, 840, 1200),
                             arrowPicture(true));
    PushButton5 = pushButton(client, "PushButton5", tr("Move Down"), twips(7080, 1440, 840, 1200),
                             arrowPicture(false));
    PushButton1 =
        pushButton(client, "PushButton1", tr("Add Log Files"), twips(120, 2760, 3840, 405));
    PushButton3 = pushButton(client, "PushButton3", tr("Add All Log Files In Folder"),
                             twips(4080, 2760, 3840, 405));
    PushButton6 = pushButton(client, "PushButton6", tr("Clear List"), twips(120, 3270, 3840, 405));
    PushButton7 = pushButton(client, "PushButton7", tr("Load Sample/Example Files"),
                             twips(4080, 3270, 3840, 405));

    Frame1 =
        place(new QGroupBox(tr("Join Direction"), client), "Frame1", twips(120, 3750, 7800, 3255));
    // The option positions are relative to Frame1, not to the client area.
    Option1 = optionButton(Frame1, "Option1", tr(" Vertically append log files (up and down)"),
                           twips(240, 300, 4695, 255));
    Option2 = optionButton(Frame1, "Option2", tr(" Horizontally join log files (left and right)"),
                           twips(240, 650, 3735, 255));
    Option8 = optionButton(Frame1, "Option8", tr(" Merge log entries by time"),
                           twips(4200, 650, 3360, 255));
    // Frame2 sits inside Frame1, so its own options are placed relative to Frame2.
    Frame2 = place(new QGroupBox(tr("Separating Options"), Frame1), "Frame2",
                   twips(480, 960, 6855, 2100));
    Option3 = optionButton(Frame2, "Option3", tr("No separating character(s)"),
                           twips(240, 300, 2775, 255));
    Option4 = optionButton(Frame2, "Option4", tr("Space separating character"),
                           twips(240, 650, 2775, 255));
    Option5 = optionButton(Frame2, "Option5", tr("Comma separating character"),
                           twips(240, 1000, 3015, 255));
    Option6 = optionButton(Frame2, "Option6", tr("Custom separating character(s):"),
                           twips(240, 1350, 3195, 255));
    // Form_Load replaces this starting text with the stored Text1 setting.
    Text1 = place(new QLineEdit(QStringLiteral("Text1"), Frame2), "Text1",
                  twips(3480, 1320, 2655, 330));
    Option7 = optionButton(Frame2, "Option7", tr("Tab separating character"),
                           twips(240, 1700, 2595, 255));
    // Without groups Qt would make all seven options of the frame one choice.
    directionGroup = new QButtonGroup(this);
    for (QRadioButton* option : {Option1, Option2, Option8}) directionGroup->addButton(option);
    separatorGroup = new QButtonGroup(this);
    for (QRadioButton* option : {Option3, Option4, Option5, Option6, Option7})
        separatorGroup->addButton(option);
    // The starting choices are one file after another, with no separator.
    Option1->setChecked(true);
    Option3->setChecked(true);

    Frame4 = place(new QGroupBox(tr("Save Results To This Folder"), client), "Frame4",
                   twips(120, 7080, 7800, 810));
    // Text2 starts empty; Form_Load fills it with the stored folder or, failing that, the desktop
    // folder.
    Text2 = place(new QLineEdit(Frame4), "Text2", twips(240, 300, 6630, 345));
    PushButton8 =
        pushButton(Frame4, "PushButton8", QStringLiteral("..."), twips(6960, 300, 600, 345));

    PushButton2 =
        pushButton(client, "PushButton2", tr("Start Joining"), twips(120, 8010, 7800, 405));
    ProgressBar1 =
        place(new LiteralProgressBar(client), "ProgressBar1", twips(120, 8530, 7800, 405));
    // With a range of 0 to 100 the value reads as a percentage, while the text shown is the format
    // string exactly as given, because LiteralProgressBar returns format() as its text.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setAlignment(Qt::AlignCenter);
    ProgressBar1->setFormat(idleProgressText());

    // The choices line's row, below the laid-out controls; shown only while
    // a choice differs from its default (see showChoicesLine).
    laidOutHeight_ = ClientArea->height();
    // Its top, 9045 twips or 603 pixels, equals the laid-out height, so the row lies past the
    // client area's fixed height until showChoicesLine adds kChoicesRowHeight.
    ChoicesLine = place(new QLabel(client), "ChoicesLine", twips(120, 9045, 5880, 405));
    // Plain text, so a summary containing markup characters is shown exactly as typed.
    ChoicesLine->setTextFormat(Qt::PlainText);
    ResetChoices =
        pushButton(client, "ResetChoices", tr("Reset"), twips(6120, 9045, 1800, 405));
    ResetChoices->setToolTip(tr("Sets the Join menu's choices back to their defaults."));
    // Both start hidden; updateMenus, called at the end of Form_Load, runs showChoicesLine, which
    // shows them once a choice differs from its default.
    ChoicesLine->hide();
    ResetChoices->hide();

    // These come last: setTabOrder needs every control already built, and buildMenus puts
    // ClientArea into the window's layout and sizes the window from it.
    setTabOrder();
    new FocusRing(ClientArea);
    buildMenus();
}

void Form1::setTabOrder() {
    // Keyboard order as laid out: top to bottom, left to right.
    const QList<QWidget*> order = {ListView1,   PushButton4, PushButton5, PushButton1,  PushButton3,
                                   PushButton6, PushButton7, Option1,     Option2,      Option8,
                                   Option3,     Option4,     Option5,     Option6,      Text1,
                                   Option7,     Text2,       PushButton8, PushButton2,  ResetChoices};
    // QWidget::setTabOrder links each neighbouring pair, so twenty widgets give nineteen links;
    // the progress bar and the choices label are not in the list.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace varrowby
