/* Declares a single model with a double and an int property. */
@interface Tpos : NSObject

@property (nonatomic, assign) double x;
@property (nonatomic, assign) int y;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

