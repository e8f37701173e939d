// Form1's start-up sequence and the small routines only it uses.
#include "app/app_title.h"
#include "app/artwork.h"
#include "app/form1.h"
#include "app/skin.h"

#include <QGroupBox>
#include <QRadioButton>
#include "platform/files/file_exists.h"
#include "platform/files/program_files.h"
#include "samples/sample_list.h"

#include <QLineEdit>
#include <QRadioButton>
#include "filelist/file_list_view.h"

namespace varrowby {

// Runs each start-up step under the trap with its own number, in this order: skin, title and icon,
// cursor, sample list, list heading, disabled separator controls, stored texts and then choices;
// updateMenus afterwards shows the loaded choices.
void Form1::Form_Load() {
    ErrorTrap trap(platform_.dialogs, kFormModule + QStringLiteral("Form_Load"));

    trap.step(100, [&] {
        ApplySkinIfPresent(platform_.programFolder, *this,
                           {Frame1, Frame2, Frame4, Option1, Option2, Option3, Option4, Option5,
                            Option6, Option7});
    });
    trap.step(104, [&] {
        setWindowTitle(kProductTitle);
        setWindowIcon(programIcon());
        SetApplicationTitle();
    });
    const QString handPicture = programFile(platform_.programFolder, QStringLiteral("HAND-M.CUR"));
    if (FileExists(handPicture)) {
        trap.step(108, [&] {
            // The custom pointer is set only when the file exists and loadCursorFile yields a
            // cursor.
            if (auto cursor = loadCursorFile(handPicture)) pointer_.setCustomPicture(*cursor);
        });
    }
    trap.step(110, [&] { MaybeOpenWebSite(); });
    // The sample list is recorded once; an empty record is tried again.
    trap.step(110, [&] {
        if (settings_.get(settings::kSnapshot, QString()).isEmpty())
            BuildSampleList(platform_.programFolder, settings_, platform_.events);
    });
    trap.step(126, [&] {
        if (settings_.get(settings::kSnapshot, QString()).isEmpty())
            BuildSampleList(platform_.programFolder, settings_, platform_.events);
    });

    trap.step(128, [&] { ListView1->setHeaderLabels({tr("Log File(s)")}); });
    // 6000 twips is 400 pixels.
    trap.step(130, [&] { ListView1->setColumnWidth(0, 6000 / 15); });

    int line = 132;
    // Each separator control is disabled in its own step, numbered 132, 134, 136 and so on.
    for (QWidget* control : separatorControls()) {
        trap.step(line, [&] { control->setEnabled(false); });
        line += 2;
    }

    trap.step(144, [&] { Text1->setText(settings_.get(settings::kText1, QString())); });
    // The desktop default is evaluated even when Text2 is stored, so GetDesktopFolder runs on
    // every load.
    trap.step(146, [&] { Text2->setText(settings_.get(settings::kText2, GetDesktopFolder())); });
    trap.step(148, [&] { choices_ = JoinChoices::load(settings_); });
    updateMenus();
}

void Form1::SetApplicationTitle() {
    applicationTitle_ = applicationTitleFor(kProductTitle);
}

void Form1::MaybeOpenWebSite() {
    platform_.random.seedWithTimeOfDay();
    // The uniform value is scaled by 100, truncated and offset by 1; the site opens only when the
    // draw equals 7.
    const int draw = static_cast<int>(platform_.random.uniform() * 100) + 1;
    if (draw == 7) platform_.shell.openUrl(kWebSiteAddress);
}

QString Form1::GetDesktopFolder() {
    const QString desktop = platform_.shell.desktopFolder();
    // An empty desktop path is raised as an InvalidCall error instead of being returned; a found
    // path is given a trailing slash.
    if (desktop.isEmpty())
        throw RuntimeError(errors::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    return desktop + QStringLiteral("/");
}

}  // namespace varrowby
