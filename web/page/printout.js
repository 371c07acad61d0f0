// A print job as a 9-needle ESC/P printer prints it, as a PDF of 8.5 x 11
// inch fanfold pages drawn dot by dot, as tools/printer_render does on the
// host: characters 32 to 255 at 10 to the inch with the programs' 8x8 glyph
// table; CR; LF; FF; ESC "2", ESC "3" n, ESC "A" n (line spacing); ESC "@";
// ESC "*" m n1 n2 bit-image columns (top needle in bit 7). Other bytes are
// skipped. A line feed past the bottom goes on at the top of the next sheet.
"use strict";

const Printout = (() => {
  // Lengths in points (1/72 inch): the needles are 1/72 inch apart.
  const pageWidth = 8.5 * 72;
  const pageHeight = 11 * 72;
  const leftEdge = 18;
  const topEdge = 18;
  const charWidth = 72 / 10;
  const charDotWidth = charWidth / 8;
  const sixthInch = 12;
  const densityDpi = [60, 120, 120, 240, 80, 72, 90];

  // bytes: Uint8Array; glyphs: the 2048-byte table. -> [[x, y, ...] per page]
  function pagesOfDots(bytes, glyphs) {
    const pages = [];
    let dots = [];
    let x = 0, y = 0, spacing = sixthInch, touched = false;
    const dot = (dx, dy) => {
      dots.push(leftEdge + dx, topEdge + dy);
      touched = true;
    };
    const newPage = () => {
      pages.push(dots);
      dots = [];
      x = 0;
      y = 0;
      touched = false;
    };
    let i = 0;
    const next = () => (i < bytes.length ? bytes[i++] : -1);
    for (let b = next(); b >= 0; b = next()) {
      if (b === 13) {
        x = 0;
      } else if (b === 10) {
        y += spacing;
        touched = true;
        if (topEdge + y + 8 > pageHeight) newPage();
      } else if (b === 12) {
        newPage();
      } else if (b === 27) {
        const command = next();
        if (command < 0) break;
        if (command === 0x32) spacing = sixthInch;
        if (command === 0x40) spacing = sixthInch, x = 0;
        if (command === 0x33 || command === 0x41) {
          const n = next();
          if (n < 0) break;
          spacing = command === 0x33 ? n / 3 : n;
        }
        if (command === 0x2a) {
          const m = next(), n1 = next(), n2 = next();
          if (n2 < 0) break;
          const pitch = 72 / (densityDpi[m] || densityDpi[0]);
          for (let k = n1 + 256 * n2; k > 0; --k) {
            const needles = next();
            if (needles < 0) break;
            for (let r = 0; r < 8; r++) if (needles & (0x80 >> r)) dot(x + pitch / 2, y + r);
            x += pitch;
          }
        }
      } else if (b >= 32) {
        for (let r = 0; r < 8; r++)
          for (let j = 0; j < 8; j++) if (glyphs[8 * b + r] & (0x80 >> j)) dot(x + (j + 0.5) * charDotWidth, y + r);
        x += charWidth;
      }
    }
    // The last sheet is ejected unless nothing was printed on it since a form feed.
    if (touched || pages.length === 0) newPage();
    return pages;
  }

  // Each dot is a round-capped stroke of no length: a disc 1.1 point wide.
  function pageContent(dots) {
    const lines = ["0.1 0.1 0.15 RG 1.1 w 1 J"];
    for (let k = 0; k < dots.length; k += 2) {
      const px = dots[k].toFixed(2), py = (pageHeight - dots[k + 1]).toFixed(2);
      lines.push(`${px} ${py} m ${px} ${py} l`);
    }
    lines.push("S");
    return new TextEncoder().encode(lines.join("\n"));
  }

  async function deflate(bytes) {
    if (typeof CompressionStream !== "function") return null;
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // -> {pdf: Uint8Array, pages: number}
  async function toPdf(bytes, glyphs) {
    const pages = pagesOfDots(bytes, glyphs);
    const encoder = new TextEncoder();
    const chunks = [];
    const offsets = [];
    let size = 0;
    const emit = (part) => {
      const data = typeof part === "string" ? encoder.encode(part) : part;
      chunks.push(data);
      size += data.length;
    };
    const object = (number, ...parts) => {
      offsets[number] = size;
      emit(`${number} 0 obj\n`);
      parts.forEach(emit);
      emit("\nendobj\n");
    };
    emit("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    const kids = pages.map((_, n) => `${3 + 2 * n} 0 R`).join(" ");
    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    object(2, `<< /Type /Pages /Kids [${kids}] /Count ${pages.length} >>`);
    for (let n = 0; n < pages.length; n++) {
      object(3 + 2 * n, `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${pageWidth} ${pageHeight}] /Contents ${4 + 2 * n} 0 R >>`);
      const content = pageContent(pages[n]);
      const packed = await deflate(content);
      const data = packed || content;
      object(4 + 2 * n, `<< /Length ${data.length}${packed ? " /Filter /FlateDecode" : ""} >>\nstream\n`, data, "\nendstream");
    }
    const count = 3 + 2 * pages.length;
    const xref = size;
    emit(`xref\n0 ${count}\n0000000000 65535 f \n`);
    for (let n = 1; n < count; n++) emit(`${String(offsets[n]).padStart(10, "0")} 00000 n \n`);
    emit(`trailer\n<< /Size ${count} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`);
    const pdf = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      pdf.set(c, at);
      at += c.length;
    }
    return { pdf, pages: pages.length };
  }

  return { toPdf, pagesOfDots };
})();
