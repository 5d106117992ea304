#pragma once
// The dialog "Média": the reported files of a film in a list above MediaInfo's report of the
// selected one, in a fixed-pitch font.

#include "files/media.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

class Media_f : public QDialog {
    Q_OBJECT
public:
    explicit Media_f(QWidget* rodic = nullptr);

    // Shows the reports modally, the first one selected; returns when the dialog is closed.
    void Zobrazit(const QList<Zprava_media>& zpravy);

private:
    QListWidget* cesty;
    QPlainTextEdit* zprava;
    QList<Zprava_media> zpravy;
};
