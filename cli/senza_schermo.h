// Qt for a command-line program: an application on the offscreen platform (no display
// needed) for as long as a picture is drawn, with Qt's notes about the desktop session
// kept from the user; its errors still go through.
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <optional>

namespace cli {

// Given: the application class the drawing needs (QGuiApplication for images,
// QApplication for charts). While alive, an application of that class exists: the running
// one if there is one, else one made here on the offscreen platform.
template <typename Applicazione> class SenzaSchermo {
  public:
    SenzaSchermo() {
        precedente_ = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
                if ((tipo == QtCriticalMsg || tipo == QtFatalMsg) && precedente_ != nullptr) {
                    precedente_(tipo, contesto, messaggio);
                }
            });
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            applicazione_.emplace(argc_, argv_);
        }
    }
    ~SenzaSchermo() {
        applicazione_.reset();
        qInstallMessageHandler(precedente_);
    }
    SenzaSchermo(const SenzaSchermo&) = delete;
    SenzaSchermo& operator=(const SenzaSchermo&) = delete;

  private:
    static inline QtMessageHandler precedente_ = nullptr;
    static inline int argc_ = 1;
    static inline char nome_[] = "effemeridi";
    static inline char* argv_[] = {nome_, nullptr};
    std::optional<Applicazione> applicazione_;
};

} // namespace cli
