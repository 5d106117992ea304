#pragma once
// The statistics' page "Grafy": films per year (or decade) as columns and the genres as
// horizontal bars, in the colours of the visual style. A click on a year's column chooses its
// years.

#include "browse/cetnosti.h"
#include "browse/grafy_statistiky.h"

#include <QWidget>

class QBarSet;
class QChart;

class Grafy_f : public QWidget {
    Q_OBJECT
public:
    explicit Grafy_f(QWidget* rodic = nullptr);

    // The year and genre tables in their default order.
    void Nastavit(const Cetnosti& roky, const Cetnosti& zanry);

    QChart* Graf_roku() const { return graf_roku; }
    QChart* Graf_zanru() const { return graf_zanru; }
    const std::vector<Pruh_roku>& Pruhy() const { return pruhy; }

signals:
    void rokyVybrany(int od, int az);

protected:
    void changeEvent(QEvent* e) override;

private:
    void Obarvit();

    QChart* graf_roku;
    QChart* graf_zanru;
    std::vector<Pruh_roku> pruhy;
};
