#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

// A port on 127.0.0.1 on which nothing listens, held bound while it lives: a connection to it is
// refused at once. A port let go could be taken by a server of another test run on a busy
// machine, which answers or leaves the call waiting.
class ZamknietyPort {
public:
    ZamknietyPort() { EXPECT_TRUE(m_gniazdo.bind(QHostAddress::LocalHost, 0)); }
    quint16 Port() const { return m_gniazdo.localPort(); }

private:
    QTcpSocket m_gniazdo;
};
