/*
 * Links a ring's model and the current skin to the ring's view. The order is construction,
 * Initialize with the view, then Start once and Update whenever the look must be taken anew. The
 * base class fixes the steps of dressing, and a derived presenter can change the main material
 * alone.
 */
#pragma once

namespace Tolva::Gameplay {

struct ColumnSettings;
class ItemModelBase;
class ItemSettingsProvider;
class ItemViewBase;
class QuestionItemView;

class IItemPresenter {
public:
    virtual ~IItemPresenter() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
};

/// Dresses one ring in the current skin. Its view owns it, and the model must outlive the view's object.
class ItemPresenterBase : public IItemPresenter {
public:
    ItemPresenterBase(const ItemModelBase& model, const ItemSettingsProvider& settingsProvider)
        : model(model), settingsProvider(settingsProvider) {}

    void Start() override { SetupView(); }
    void Update() override { SetupView(); }

    int ColorId() const;

protected:
    // Must run before Start or Update, which use the pointer as soon as the provider has settings.
    // The view is not owned.
    void Initialize(ItemViewBase& itemView) { view = &itemView; }
    const ItemSettingsProvider& Settings() const { return settingsProvider; }

    // Called from SetupView too, so an override also decides the material on each Update.
    virtual void SetMainMaterial();

private:
    void SetupView();
    void SetModel();
    void SetShadowMaterial();
    void SetRotation();

    // The colour is read from the model on each use and not cached, so a changed model shows at
    // the next Update.
    const ItemModelBase& model;
    const ItemSettingsProvider& settingsProvider;
    ItemViewBase* view = nullptr;
};

// The using declaration makes the protected Initialize public, as this ring needs no more than the
// base view.
class DefaultItemPresenter final : public ItemPresenterBase {
public:
    using ItemPresenterBase::Initialize;
    using ItemPresenterBase::ItemPresenterBase;
};

/// Gives its ring the hidden look instead of its colour while it is hidden.
class QuestionItemPresenter final : public ItemPresenterBase {
public:
    QuestionItemPresenter(const ItemModelBase& model, const ItemSettingsProvider& settingsProvider,
                          const ColumnSettings& columnSettings)
        : ItemPresenterBase(model, settingsProvider), columnSettings(columnSettings) {}

    void Initialize(QuestionItemView& itemView);
    void SetVisibility(bool hidden);

private:
    void SetMainMaterial() override;

    const ColumnSettings& columnSettings;
    // The same object as the base's view, kept under its own type for UseParticleColor.
    QuestionItemView* questionView = nullptr;
    bool isHidden = false;
};

} // namespace Tolva::Gameplay
