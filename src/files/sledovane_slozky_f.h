#pragma once
// The dialog "Sledované složky a ignorované": the open list's watched folders and ignored paths,
// added by folder and file pickers or by dropping folders, removed by "Odebrat" or Delete.

#include <QDialog>

class Seznam;
class QListWidget;
class QPushButton;
class Oznacovani_radku;

class Sledovane_slozky_f : public QDialog {
    Q_OBJECT
public:
    explicit Sledovane_slozky_f(Seznam& seznam, QWidget* rodic = nullptr);

    // Shows the lists sorted, without marks, and waits until the dialog is closed.
    void Zobrazit();

    // The operations of the lists; each marks the film list changed.
    void Sledovat(const QString& polozka);
    void Ignorovat(const QString& polozka);
    void Neignorovat(const QString& polozka);

    QListWidget* Sledovane() const { return sledovane; }
    QListWidget* Ignorovane() const { return ignorovane; }

signals:
    // The watched folders or the ignored paths changed.
    void seznamyZmeneny();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Naplnit();
    void Odebrat();

    Seznam& seznam;
    QListWidget* sledovane;
    QListWidget* ignorovane;
    Oznacovani_radku* oznaceni_sledovanych;
    Oznacovani_radku* oznaceni_ignorovanych;
    QPushButton* odebrat;
    QPushButton* sledovat;
    QPushButton* ignorovat_soubor;
    QListWidget* posledni = nullptr;  // the list that had the focus last
};
