#pragma once

#include <QApplication>
#include <QTranslator>

// The program's application object. It gives Qt's own windows and buttons Polish texts, installs
// the desktop's implementations of the platform services (messages, shell, wait cursor), and is
// the last line of defence against an exception that escapes an event handler: Qt cannot carry
// an exception through its event loop, so it is shown to the user here and the program goes on.
class AplikacjaTessaro : public QApplication {
    Q_OBJECT
public:
    AplikacjaTessaro(int& argc, char** argv);
    ~AplikacjaTessaro() override;

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

private:
    void PokazBlad(const QString& opis);

    QTranslator m_tlumaczenieQt;
    bool m_pokazujeBlad = false;
};
