#pragma once

#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

// The baseline of the importers' figures: the file read and parsed by pugixml, nothing more.
inline void ParsujPugixml(benchmark::State& stan, const QString& plik) {
    for (auto _ : stan) {
        QFile f(plik);
        f.open(QIODevice::ReadOnly);
        const QByteArray bajty = f.readAll();
        pugi::xml_document dokument;
        const pugi::xml_parse_result wynik = dokument.load_buffer(bajty.constData(), bajty.size());
        if (!wynik)
            stan.SkipWithError("pugixml nie wczytał pliku");
        benchmark::DoNotOptimize(dokument.first_child());
    }
}
