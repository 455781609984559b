#pragma once

class Layer;

// GLU's filled quadrics, built on the processor vertex by vertex as GLU builds them (without
// normals: no scene lights them), so that they also go into display lists.
void DrawCylinder(Layer &layer, double baseRadius, double topRadius, double height, int slices, int stacks);
void DrawDisk(Layer &layer, double innerRadius, double outerRadius, int slices, int loops);
