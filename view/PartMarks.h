#pragma once

// A scene marks each part just before the part's geometry, after its own colour, blending,
// texturing and depth-mask calls. In a picture a mark does nothing. In an id pass it switches
// blending off and paints everything up to the next mark in the part's flat id colour through
// fog, which overrides every colour and texture the scene sets, so the pick sees the pixels the
// picture draws. An opaque part is what shows where one is drawn, even behind glass: a
// translucent part (drawn with depth writes off, as every scene draws them) claims only pixels
// where no opaque part is, and of those the one drawn last, whose colour weighs most in the blend.
class PartMarks {
public:
    static constexpr int Unmarked = -1;  // drawn, but no part (captions): left out of the id pass

    // A part whose texture's alpha cuts holes into it (a mask) is picked only where it is solid.
    enum class Holes { None, ByTextureAlpha };

    void Mark(int part, Holes holes = Holes::None) const
    {
        if (m_idPass)
            MarkId(part, holes);
    }

    // Fog on and everything set for ids; EndIdPass undoes it. Both need the context current.
    void BeginIdPass();
    void EndIdPass();

    // Drawing a scene does for its own use (a picture of its cells to put on a stand-in) draws
    // the picture's colours, unscissored, even during an id pass.
    class Pause {
    public:
        explicit Pause(PartMarks &marks);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        PartMarks &m_marks;
        bool m_wasIdPass;
        bool m_wasScissored = false;
        int m_part;
        Holes m_holes;
        int m_scissorBox[4] = {};
    };

private:
    void MarkId(int part, Holes holes = Holes::None) const;
    bool m_idPass = false;
    // The part being drawn, for a pause to return to.
    mutable int m_part = Unmarked;
    mutable Holes m_holes = Holes::None;
};

// The colour a part's id is drawn in and the part a read-back pixel names: four bits in each of
// red and green, each sixteen steps apart, so that any rounding of the framebuffer's 8 bits
// still names the right part. Marks 0 to 255; a black pixel is no part.
struct IdColour {
    unsigned char red, green;
};
IdColour IdColourOf(int part);
int PartOfIdColour(unsigned char red, unsigned char green, unsigned char blue);
