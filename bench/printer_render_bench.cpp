// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Rendering 5-page print jobs as the programs send them: 66 full lines a
// page of plain characters, and the same pages as bit-image bands of
// special printing. In-process (the printer and the PDF writer), and as a
// whole almadrin-print process reading the stream and writing the PDF.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"
#include "support/test_machine.h"
#include "word_paragraphs.h"

namespace {

constexpr int kPages = 5, kLines = 66, kColumns = 80;

std::string textJob() {
  std::string words = wordParagraphs(kPages * kLines * kColumns);
  std::string job;
  for (int page = 0; page < kPages; ++page) {
    if (page) job += '\f';
    for (int line = 0; line < kLines; ++line) {
      std::string text = words.substr(size_t((page * kLines + line) * kColumns), kColumns);
      for (char& ch : text)
        if (ch == '\r') ch = ' ';
      job += text + "\r\n";
    }
  }
  return job;
}

// Each line one band of 640 columns, the glyphs' rows turned into columns.
std::string specialJob() {
  std::string text = textJob(), job;
  size_t at = 0;
  for (int page = 0; page < kPages; ++page) {
    if (page) job += '\f';
    for (int line = 0; line < kLines; ++line) {
      job += "\x1b\x32\x1b*\x01\x80\x02";
      for (int cell = 0; cell < kColumns; ++cell) {
        uint8_t ch = uint8_t(text[at++]);
        for (int j = 0; j < 8; ++j) {
          uint8_t column = 0;
          for (int r = 0; r < 8; ++r)
            if (kRomFont[8 * ch + r] & (0x80 >> j)) column = uint8_t(column | (0x80 >> r));
          job += char(column);
        }
      }
      at += 2;  // the line's CR LF
      job += "\r\n";
    }
    ++at;  // the form feed
  }
  return job;
}

void render(benchmark::State& state, const std::string& job) {
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(job.data()), job.size());
  for (auto _ : state) {
    std::string pdf =
        printer_render::writePdf(printer_render::printJob(bytes, printer_render::kLetter, kRomFont), "bench");
    benchmark::DoNotOptimize(pdf.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * job.size()));
}

void wholeProcess(benchmark::State& state, const std::string& job) {
  TempFolder dir;
  dir.write("job.prn", job);
  std::string command = std::string(ALMADRIN_PRINT) + " " + (dir.path() / "job.prn").string() + " " +
                        (dir.path() / "job.pdf").string() + " >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("almadrin-print failed");
}

void BM_RenderTextJob(benchmark::State& state) { render(state, textJob()); }
void BM_RenderSpecialJob(benchmark::State& state) { render(state, specialJob()); }
void BM_WholeProcessTextJob(benchmark::State& state) { wholeProcess(state, textJob()); }
void BM_WholeProcessSpecialJob(benchmark::State& state) { wholeProcess(state, specialJob()); }

BENCHMARK(BM_RenderTextJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSpecialJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeProcessTextJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeProcessSpecialJob)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
