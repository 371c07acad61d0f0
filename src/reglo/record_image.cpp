#include "reglo/record_image.h"

#include "reglo/text_form.h"

RecordImage::RecordImage(const Edition& edition)
    : edition_(&edition), space_(std::make_unique<DataSpace>()), settings_(*space_, *edition.layout, kBase) {
  settings_.writeBuiltIns(edition);
}

const Edition* RecordImage::editionForSize(size_t size) {
  if (size == edition102().layout->recordSize) return &edition102();
  if (size == edition101().layout->recordSize) return &edition101();
  return nullptr;
}

std::unique_ptr<RecordImage> RecordImage::fromBytes(std::span<const uint8_t> bytes, std::string& error) {
  const Edition* edition = editionForSize(bytes.size());
  if (!edition) {
    error = std::to_string(bytes.size()) + " bytes: a settings file has 3766 (editeur) or 1764 (editeur101, utilitaires)";
    return nullptr;
  }
  auto image = std::make_unique<RecordImage>(*edition);
  for (size_t i = 0; i < bytes.size(); ++i) image->space_->setByte(kBase + uint32_t(i), bytes[i]);
  return image;
}

std::vector<uint8_t> RecordImage::bytes() const {
  const uint8_t* p = space_->view(kBase, settings_.recordSize());
  return {p, p + settings_.recordSize()};
}

std::unique_ptr<RecordImage> RecordImage::convertedTo(const Edition& edition, std::string& error) const {
  auto target = std::make_unique<RecordImage>(edition);
  RecordImage builtIn(*edition_);
  for (const auto& e : settingEntries()) {
    if (!settings_.has(e.field) || !target->settings_.has(e.field)) continue;
    std::string value = formatValue(settings_, e);
    if (value == formatValue(builtIn.settings_, e)) continue;
    if (e.kind == EntryKind::menu && menuItemCount(settings_, e.field) != menuItemCount(target->settings_, e.field)) {
      // The page-layout menu has one more item in edition 1.01: carry the
      // wording of the items both have.
      for (int i = 1; i <= menuItemCount(settings_, e.field) && i <= menuItemCount(target->settings_, e.field); ++i) {
        MenuItem item = menuItem(settings_, e.field, i);
        const uint8_t* text = space_->view(item.at, item.length);
        setMenuItem(target->settings_, e.field, i, {text, item.length});
      }
      continue;
    }
    error = applyAssignment(target->settings_, std::string(e.name) + "=" + value);
    if (!error.empty()) return nullptr;
  }
  return target;
}
