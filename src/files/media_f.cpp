/*
 * Lays out the list of reported files above a read-only, unwrapped report pane. `Zobrazit` stores
 * the reports and lists their paths in the same order, so a list row is also the index into
 * `zpravy`. It selects the first row and runs the dialog modally. Changing the selected row
 * replaces the pane's text with that row's report.
 */
#include "files/media_f.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Media_f::Media_f(QWidget* rodic)
    : QDialog(rodic), cesty(new QListWidget(this)), zprava(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Média"));
    cesty->setObjectName(QStringLiteral("cesty"));
    zprava->setObjectName(QStringLiteral("zprava"));
    zprava->setReadOnly(true);
    zprava->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines up its values in columns of spaces.
    zprava->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("zavrit"));
    // "Zavřít" rejects the dialog, which ends `exec` in `Zobrazit`.
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* svisle = new QVBoxLayout(this);
    svisle->addWidget(cesty, 1);
    svisle->addWidget(zprava, 5);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    svisle->addLayout(tlacitka);
    resize(760, 620);
    connect(cesty, &QListWidget::currentRowChanged, this, [this](int r) {
        // A row with no report, such as -1 when there is no current row, gives an empty pane
        // instead of reading outside `zpravy`.
        zprava->setPlainText(r >= 0 && r < zpravy.size() ? zpravy[r].zprava : QString());
    });
}

void Media_f::Zobrazit(const QList<Zprava_media>& nove)
{
    // `zpravy` is replaced before the list is rebuilt, so the row-change handler indexes into the
    // new reports.
    zpravy = nove;
    cesty->clear();
    for (const Zprava_media& z : zpravy)
        cesty->addItem(z.cesta);
    // Selecting row 0 fires the row-change handler, which fills the pane with the first report.
    cesty->setCurrentRow(0);
    cesty->setFocus();
    exec();
}
