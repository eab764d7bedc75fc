#include "ui/controlli.h"

namespace ui {

namespace {

void Colloca(QWidget* controllo, const QString& nome, QRect riquadro, const QString& accessibile) {
    controllo->setObjectName(nome);
    controllo->setGeometry(riquadro);
    controllo->setAccessibleName(accessibile);
}

} // namespace

QLabel* NuovaEtichetta(QWidget* finestra, const QString& nome, const QString& testo, QRect riquadro,
                       QColor colore, const QString& accessibile) {
    auto* e = new QLabel(testo, finestra);
    Colloca(e, nome, riquadro, accessibile);
    e->setTextFormat(Qt::PlainText);
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette tavolozza = e->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    e->setPalette(tavolozza);
    return e;
}

QPushButton* NuovoBottone(QWidget* finestra, const QString& nome, const QString& testo,
                          QRect riquadro, const QString& accessibile) {
    auto* b = new QPushButton(testo, finestra);
    Colloca(b, nome, riquadro, accessibile);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLineEdit* NuovaCasella(QWidget* finestra, const QString& nome, QRect riquadro,
                        const QString& accessibile) {
    auto* c = new QLineEdit(finestra);
    Colloca(c, nome, riquadro, accessibile);
    return c;
}

QComboBox* NuovaTendina(QWidget* finestra, const QString& nome, QRect riquadro,
                        const QStringList& lista, const QString& iniziale,
                        const QString& accessibile) {
    auto* t = new QComboBox(finestra);
    Colloca(t, nome, riquadro, accessibile);
    t->setEditable(true);
    t->setInsertPolicy(QComboBox::NoInsert);
    t->setCompleter(nullptr);
    t->addItems(lista);
    t->setEditText(iniziale);
    return t;
}

QStringList Numeri(int da, int a, int passo) {
    QStringList numeri;
    for (int n = da; n <= a; n += passo) {
        numeri << QString::number(n);
    }
    return numeri;
}

} // namespace ui
