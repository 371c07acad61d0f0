// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/record_image.h"

#include "reglo/record_conversion.h"
#include "reglo/setting_entries.h"

// Keeps one settings record in a data space of its own, which settings_ reads and writes in place;
// it starts from built-ins, is filled from a file's bytes or from another layout, and is copied
// out as bytes.
RecordImage::RecordImage(const Edition& edition)
    : edition_(&edition), space_(std::make_unique<DataSpace>()), settings_(*space_, *edition.layout, kBase) {
  settings_.writeBuiltIns(edition);
}

const Edition* RecordImage::editionForSize(size_t size) {
  if (size == edition102().layout->recordSize) return &edition102();
  // A size of 1764 gives edition101 even for a file of utilitaires, since the size alone cannot
  // tell them apart.
  if (size == edition101().layout->recordSize) return &edition101();
  return nullptr;
}

std::unique_ptr<RecordImage> RecordImage::fromBytes(std::span<const uint8_t> bytes, std::string& error) {
  const Edition* edition = editionForSize(bytes.size());
  if (!edition) {
    error =
        std::to_string(bytes.size()) + " bytes: a settings file has 3766 (editeur) or 1764 (editeur101, utilitaires)";
    return nullptr;
  }
  auto image = std::make_unique<RecordImage>(*edition);
  // The size equals the layout's, so the built-ins are wholly overwritten: byte 0 goes to 16, byte
  // 1763 to 1779.
  for (size_t i = 0; i < bytes.size(); ++i) image->space_->setByte(kBase + uint32_t(i), bytes[i]);
  // Must follow the copy, which would overwrite the settled fields.
  settleReadRecord(image->settings_, *edition);
  return image;
}

std::vector<uint8_t> RecordImage::bytes() const {
  const uint8_t* p = space_->view(kBase, settings_.recordSize());
  return {p, p + settings_.recordSize()};
}

std::unique_ptr<RecordImage> RecordImage::convertedTo(const Edition& edition, std::string& error) const {
  auto target = std::make_unique<RecordImage>(edition);
  // Scratch takes the source's layout, not the target's.
  RecordImage builtIn(*edition_);
  error = convertRecord(settings_, *edition_, builtIn.settings_, target->settings_, edition);
  if (!error.empty()) return nullptr;
  return target;
}
