// A date typed whole, day/month/year: the text of the field is the user's until it makes a
// real date, which is then taken whole; a date that cannot be (31/02) or a text left
// incomplete is refused with an Italian message, the last good date kept and nothing typed
// changed. A button beside it opens a calendar.
#pragma once

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace ui {

class CampoData : public QWidget {
    Q_OBJECT
  public:
    explicit CampoData(QDate data, QWidget* genitore = nullptr);

    // The last date taken.
    QDate date() const { return data_; }
    // Shows and takes a date; tells dateChanged when it differs.
    void setDate(QDate data);

    QLineEdit* Casella() const { return casella_; }
    // The refusal of the text as it stands, or an empty text.
    QString Messaggio() const { return messaggio_->text(); }
    // The line the refusals are written in, a line tall even when empty: its owner places
    // it where no control moves when a message comes or goes.
    QLabel* Avviso() const { return messaggio_; }

    // Leggi
    // Given: a text as typed, "gg/mm/aaaa" (the separators may be missing or any of / . -).
    // Returns: the date, or an invalid one with the reason in Italian in *perche.
    static QDate Leggi(const QString& testo, QString* perche);

  signals:
    void dateChanged(QDate data);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    // Takes the text when it is a whole, real date; otherwise says why, when asked to.
    void Prendi(bool finito);
    void Avvisa(const QString& testo);
    void ApriCalendario();

    QDate data_;
    QLineEdit* casella_;
    QToolButton* calendario_;
    QLabel* messaggio_;
};

} // namespace ui
