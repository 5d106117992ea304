#pragma once
// The templates in the rich-text editors: between the editor's document and the template's text.

#include "output/formatovany_text.h"

#include <QFont>

class QTextDocument;

// Calibri 11 points; where Calibri is not installed its metric twin Carlito stands in, and the
// documents still name Calibri.
QFont Pismo_sablony();

void Nastavit_dokument(QTextDocument* d, const Formatovany_text& t);
Formatovany_text Text_dokumentu(const QTextDocument* d);
