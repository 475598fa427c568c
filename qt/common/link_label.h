// Text that looks and acts like a link. A click, or Space while it has the
// focus, opens it, so the keyboard reaches it too; Enter goes by the
// window, whose form has it open the focused link too.
#pragma once

#include <QLabel>
#include <functional>

namespace tempovex {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QWidget* parent);

    void OnOpen(std::function<void()> open) { open_ = std::move(open); }
    // Opens the link, as a click does; also a screen reader's press.
    void Open();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> open_;
};

}  // namespace tempovex
